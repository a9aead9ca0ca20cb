#pragma once

#include "core/codeplug/field_table.h"
#include "core/codeplug/image_compare.h"
#include "core/codeplug/memory_image.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

namespace velor {

// Two configurations compared item by item: every channel column, every field of the VFOs and the call
// channel, every settings field, and the bytes no setting owns. Each item names what it is and gives both
// values as the windows show them, worded where it is shown; it also knows how to take one side's value
// into an image, so that a compare can be acted on one item at a time.

// The parts a compare groups its items under, in the order it lists them.
enum class ItemGroup { Channels, Vfos, Settings, Bytes };

// Which configuration of the two a value comes from.
enum class CompareSide { Left, Right };

struct ItemDifference {
    ItemGroup group = ItemGroup::Bytes;
    // The part the item belongs to, named as Verify names it ("Channel 12 (RPT12)", "VFO A", "DTMF",
    // "Bytes 0x0FA0-0x0FA7").
    ImageDifference part;
    // The item within the part in `language` ("RX Freq", "Squelch Level-A"); unset when the part is
    // compared as a whole (a channel in use on one side only, a run of bytes no setting owns).
    std::function<QString(int language)> item;
    // Each side's value in `language` as its window shows it.
    std::function<QString(int language)> left;
    std::function<QString(int language)> right;
    // Puts the item's value of `from` into `into`; nothing else of `into` changes.
    std::function<void(MemoryImage &into, const MemoryImage &from)> take;

    // "Channel 12 (RPT12)"
    QString Part(int language) const { return part.Part(language); }
    // "RX Freq"; empty when the part is the item.
    QString Item(int language) const { return item ? item(language) : QString(); }
    // One side's value; "(empty)" for a value without words.
    QString Value(CompareSide side, int language) const;
};

// Every item whose stored value differs between `left` and `right`, over the whole image: the memory
// channels, the VFOs and the call channel, the settings in the order the navigation tree lists their
// windows (each in its field table's order), the model row, the tone tables and the tuning values, then
// the bytes no setting owns, in address order. Empty when the two images are the same.
std::vector<ItemDifference> CompareItems(const MemoryImage &left, const MemoryImage &right);

// "Channel 12 (RPT12): RX Freq 146.94000 → 147.12000", "Bytes 0x0FA0-0x0FA1: FF FF → 00 01".
QString ItemLine(const ItemDifference &difference, int language);

// The name of a group in `language` ("Channels", "VFO and call channel", "Settings", "Other bytes").
QString GroupName(ItemGroup group, int language);

// Takes each item's value of `from` into `into`, in the order given.
void TakeItems(std::span<const ItemDifference> items, MemoryImage &into, const MemoryImage &from);

// The rows of 16 bytes that differ, each as two lines of hex: "0C60  L  00 11 ..." and "0C60  R  ...";
// differing bytes are marked with a '*' after them.
QStringList HexRowDiff(const MemoryImage &left, const MemoryImage &right);

} // namespace velor
