#pragma once

#include "model/image_layout.h"
#include "model/types.h"

#include <QString>

#include <array>
#include <bitset>
#include <optional>

// One column of a DMX sheet as read: the number of the scene or mask it belongs to, and the
// times, levels and description that its cells give. A field its sheet does not give (no
// such row, or a cell that reads as no value) is not held: storing the column leaves that
// field of the scene or mask as it is.
class dmx_sheet_record_class
{
public:
    // The column has no number: the number row gives it none, and it is stored nowhere.
    static constexpr u16 NoNumber = 0xFFFF;

    u16 number = NoNumber;  // 1-based scene or mask number
    int column = 0;         // 0-based column of the sheet, the key column not counted
    std::optional<u16> fadeUp;    // tenths of a second
    std::optional<u16> duration;  // tenths of a second; 0xFFFF infinite
    std::optional<u16> fadeDown;  // tenths of a second
    std::array<u8, image_layout::ChannelCount> levels{};
    std::bitset<image_layout::ChannelCount> levelsRead;  // the channels whose level is held
    std::optional<QString> description;

    // Cells of the column that are not empty.
    int valuesRead = 0;
    // Cells of the column that hold no value a field can take (empty, no whole number, out
    // of range), and the first of them: the key of its row and that row's place in the sheet
    // (1 the row after the header).
    int cellsLeft = 0;
    QString firstCellLeftKey;
    int firstCellLeftRow = 0;

    bool hasNumber() const { return number != NoNumber; }
};
