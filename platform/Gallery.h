#pragma once
// The device's picture gallery. A component asks for a picture and keeps the request's number;
// the operator's pick reaches every subscriber with that number, the file's path and its
// orientation value (0 "UP" to 7 "RIGHT_MIRRORED"), and each acts only on its own request. A
// dismissed gallery ends every pending request; a file that is no picture is refused.

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <memory>

class Gallery : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the program")
    // The platform's file dialog is on show; the views open it while this holds.
    Q_PROPERTY(bool choosing READ choosing NOTIFY choosingChanged)
public:
    using Request = quint64;

    explicit Gallery(QObject* parent = nullptr);

    Request request();
    bool choosing() const { return m_choosing; }
    bool pending(Request request) const;

    // The operator's choice: a local file or a content address, which is copied first.
    Q_INVOKABLE void answer(const QUrl& choice);
    Q_INVOKABLE void dismiss();

    // The orientation value of a picture file's EXIF tag; 0 when it has none.
    static int orientationOf(const QString& path);

signals:
    void picked(Gallery::Request request, const QString& path, int orientation);
    void refused(Gallery::Request request);
    void dismissed(Gallery::Request request);
    void choosingChanged();

protected:
    // Shows the platform's dialog; a stand-in answers in its own way.
    virtual void open();

private:
    QString localFile(const QUrl& choice);
    void setChoosing(bool choosing);

    std::deque<Request> m_pending;
    Request m_next = 1;
    bool m_choosing = false;
    // Made at the first content address, so that a gallery never used leaves no folder behind.
    std::unique_ptr<QTemporaryDir> m_copies;
    int m_copied = 0;
};
