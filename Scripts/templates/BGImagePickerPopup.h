#pragma once
// The wallpaper picker: one tile for each preset wallpaper, the current one marked while the
// wallpaper is a preset; Yes makes the marked preset the home wallpaper.

#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/templates/MenuPopup.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class BGImagePickerPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QAbstractListModel* presets READ presets CONSTANT)
    Q_PROPERTY(int activeBGInt READ activeBGInt NOTIFY activeChanged)
    Q_PROPERTY(bool marked READ marked NOTIFY activeChanged)
public:
    explicit BGImagePickerPopup(BackgroundHandler& background, QObject* parent = nullptr);

    QAbstractListModel* presets() { return m_model; }
    int activeBGInt() const { return m_active; }
    // Whether a tile carries the check mark.
    bool marked() const { return m_marked; }

    // The size a tile shows its picture at, of which the tile shows the middle: a picture
    // narrower than the tile is widened to it, keeping its proportions; any other keeps its own
    // size.
    Q_INVOKABLE static QSizeF pictureSize(QSizeF tile, QSizeF picture);

    Q_INVOKABLE void ChooseNewPresetBG(int newInt);
    void setBGFromPreset();

signals:
    void activeChanged();

private:
    BackgroundHandler& m_background;
    QAbstractListModel* m_model;
    int m_active = 0;
    bool m_marked = false;
};
