/*
 * Offers the preset wallpapers as tiles and applies the marked one. Choosing a tile only moves the
 * mark and emits activeChanged; the wallpaper itself changes when setBGFromPreset passes the
 * marked index to the background handler. Model rows, the mark and that call all count positions
 * in backgroundImages(), so they rely on one common order.
 */
#include "Scripts/templates/BGImagePickerPopup.h"

#include "platform/Images.h"
#include "platform/Log.h"

#include <QFileInfo>

namespace {
class PresetTiles : public QAbstractListModel {
public:
    enum Role { SourceRole = Qt::UserRole + 1, SizeRole };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(BackgroundHandler::backgroundImages().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        if (role == SourceRole)
            return QUrl(QStringLiteral("image://wallpaper/preset/%1").arg(index.row()));
        if (role == SizeRole)
            return QSizeF(images::imageSize(BackgroundHandler::backgroundImages().value(index.row())));
        return {};
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{SourceRole, "source"}, {SizeRole, "pictureSize"}};
    }
};
} // namespace

BGImagePickerPopup::BGImagePickerPopup(BackgroundHandler& background, QObject* parent)
    : MenuPopup(parent), m_background(background), m_model(new PresetTiles(this))
{
    if (m_background.bgIsDirectoryFile)
        return;
    const QStringList presets = BackgroundHandler::backgroundImages();
    for (int i = 0; i < presets.size(); ++i) {
        // baseName() cuts folder and everything from the first dot, so "dir/beach.jpg" matches the
        // stored name "beach". Without a match no tile is marked.
        if (QFileInfo(presets[i]).baseName() == m_background.homescreenPictureName) {
            m_active = i;
            m_marked = true;
        }
    }
}

QSizeF BGImagePickerPopup::pictureSize(QSizeF tile, QSizeF picture)
{
    // A picture without a width would make the division below fail, so it takes the tile's size.
    if (picture.width() <= 0)
        return tile;
    // A 100 x 150 picture in a tile 200 wide becomes 200 x 300.
    if (picture.width() < tile.width())
        return {tile.width(), picture.height() / picture.width() * tile.width()};
    return picture;
}

void BGImagePickerPopup::ChooseNewPresetBG(int newInt)
{
    m_active = newInt;
    m_marked = true;
    logs::message(QStringLiteral("Active BG Int: ") + QString::number(newInt));
    emit activeChanged();
}

void BGImagePickerPopup::setBGFromPreset()
{
    m_background.ChangeHomescreenBG(m_active);
}
