#pragma once

#include "core/codeplug/image_compare.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace velor {

// The result of Verify Radio when the radio differs: one line saying how many parts differ, and the
// list of them ("Channel 12 (REPEAT1): RX Freq", "VFO A", "Bytes 0x0C46-0x0C47"), each with its first
// differing address in a tooltip. Modal; it only shows.
class frmVerify : public QDialog {
    Q_OBJECT
public:
    frmVerify(const std::vector<ImageDifference> &differences, int language, QWidget *parent = nullptr);

    QLabel *lblSummary;
    QListWidget *lstDifferences;
    QPushButton *cmdClose;
};

} // namespace velor
