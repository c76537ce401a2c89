/*
 * Steps the two bubble colour indexes through the palette and writes them into the phone state,
 * whose change signal is passed on as this object's own.
 */
#include "Scripts/templates/BubbleColorPicker.h"

BubbleColorPicker::BubbleColorPicker(PhoneState& main, QObject* parent) : QObject(parent), m_main(main)
{
    connect(&m_main, &PhoneState::changed, this, &BubbleColorPicker::changed);
}

int BubbleColorPicker::step(int index, int by, int size)
{
    if (size <= 0)
        return 0;
    const int next = index + by;
    // Of 5 colours, 4 + 1 gives 0 and 0 - 1 gives 4. An index left far beyond the end also returns
    // to 0.
    if (next >= size)
        return 0;
    if (next < 0)
        return size - 1;
    return next;
}

void BubbleColorPicker::move(int MainFields::*index, int by)
{
    m_main.set(index, step(m_main.*index, by, int(m_main.bubbleColors.size())));
}
