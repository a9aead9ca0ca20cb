#pragma once

namespace velor {

// The contract of the two modeless child editors (channel grid, VFO editor): their grids are working
// copies of the image until SaveData writes them back.
class ChildEditor {
public:
    virtual ~ChildEditor() = default;
    // Captions in the current language, every cell reloaded from the image.
    virtual void RefreshChannel() = 0;
    // Commits an open cell editor and writes all cells into the image.
    virtual void SaveData() = 0;
};

} // namespace velor
