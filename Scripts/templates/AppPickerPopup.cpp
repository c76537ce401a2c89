/*
 * Lists the optional home screen apps as rows of a Qt list model and writes a switched row back
 * into its flag. One static table ties each row to a member pointer into MainFields: the model
 * reads the flag through it and setApp writes through it, so a row number is all that passes
 * between view and popup. No flag is copied here; when the phone state signals a change, the model
 * asks its views to read the switches again.
 */
#include "Scripts/templates/AppPickerPopup.h"

#include "Scripts/Home/AppTable.h"

namespace {
class AppRows : public QAbstractListModel {
public:
    enum Role { NameRole = Qt::UserRole + 1, LabelRole, OnRole, GlyphRole, TopRole, BottomRole };

    AppRows(PhoneState& main, QObject* parent) : QAbstractListModel(parent), m_main(main)
    {
        // A flag changed anywhere shows at once.
        connect(&m_main, &PhoneState::changed, this, [this] {
            // The signal does not say which flag changed, so the whole range is announced. Naming
            // OnRole alone spares the views from reading labels, glyphs and colours again. An
            // empty list has no last row to name, hence the check.
            if (rowCount() > 0)
                emit dataChanged(index(0), index(rowCount() - 1), {OnRole});
        });
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(AppPickerPopup::rows().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const AppPickerPopup::Row& row = AppPickerPopup::rows()[size_t(index.row())];
        const AppEntry* app = nullptr;
        // The home screen's entry is found by comparing member pointers, so the two tables need
        // not share an order. Without a match the glyph is empty and both colours are invalid,
        // while name, label and switch still work.
        for (const AppEntry& entry : apps::table())
            if (entry.toggle == row.flag)
                app = &entry;
        switch (role) {
        case NameRole:
            return QString::fromLatin1(row.objectName);
        case LabelRole:
            return QString::fromUtf8(row.label);
        case OnRole:
            return m_main.*row.flag;
        case GlyphRole:
            return app ? app->glyph : QString();
        case TopRole:
            return app ? app->top : QColor();
        case BottomRole:
            return app ? app->bottom : QColor();
        default:
            return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{NameRole, "name"},   {LabelRole, "label"}, {OnRole, "on"},
                {GlyphRole, "glyph"}, {TopRole, "top"},     {BottomRole, "bottom"}};
    }

private:
    PhoneState& m_main;
};
} // namespace

const std::vector<AppPickerPopup::Row>& AppPickerPopup::rows()
{
    using M = MainFields;
    // The order here is the order of the model's rows and the numbering setApp expects, so
    // inserting a row shifts the numbers after it.
    static const std::vector<Row> table = {
        {"menu_toggle_internet", "Internet App", &M::ABInternetToggle},
        {"menu_toggle_email", "Email App", &M::ABEmailToggle},
        {"menu_toggle_calender", "Kalender App", &M::ABCalendarToggle},
        {"menu_toggle_camera", "Kamera App", &M::ABCameraToggle},
        {"menu_toggle_rekorder", "Voice Rekorder App (+)", &M::ABRecorderToggle},
        {"menu_toggle_gallery", "Bilder App", &M::ABGalleryToggle},
        {"menu_toggle_clock", "Uhr App (+)", &M::ABClockToggle},
        {"menu_toggle_dating1", "Dating App 1", &M::ABDating1Toggle},
        {"menu_toggle_dating2", "Dating App 2", &M::ABDating2Toggle},
        {"menu_toggle_finance", "Finanz App", &M::ABFinanceToggle},
        {"menu_toggle_music", "Musik App", &M::ABMusicToggle},
        {"menu_toggle_radar", "Radar App", &M::ABRadarToggle},
        {"menu_toggle_weather", "Wetter App", &M::ABWeatherToggle},
        {"menu_toggle_socialMedia", "Social Media App", &M::ABSocial1Toggle},
        {"menu_toggle_retro", "Retro App", &M::ABRetroToggle},
    };
    return table;
}

AppPickerPopup::AppPickerPopup(PhoneState& main, QObject* parent)
    : MenuPopup(parent), m_main(main), m_model(new AppRows(main, this))
{
}

void AppPickerPopup::setApp(int row, bool on)
{
    // With 15 rows, 0 to 14 are accepted; other numbers are ignored, because the table access
    // below does not check its index.
    if (row < 0 || row >= int(rows().size()))
        return;
    m_main.set(rows()[size_t(row)].flag, on);
}
