#pragma once

#include "core/codeplug/channel_match.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velor {

// The filter bar above the channel grid: a text (a name, or the beginning of a frequency or tone), a
// band, a tone and "used rows only". It says what it lets through; the grid decides which rows to show.
// Esc in the bar clears it.
class ChannelFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit ChannelFilterBar(QWidget *parent = nullptr);

    QLineEdit *TxtFilter;
    QComboBox *CboBand;
    QComboBox *CboTone;
    QCheckBox *ChkUsed;
    QPushButton *CmdClear;
    QLabel *LblShown;

    // What the bar lets through as it is set.
    ChannelFilter Filter() const;
    // Every text in `language`.
    void Caption(int language);
    // The tones the tone choice offers after its fixed items (the tones the channels use); the tone chosen
    // stays chosen, offered or not.
    void OfferTones(const std::vector<Tone> &tones);
    // How many rows the grid shows (said only while the filter holds rows back).
    void ShowCount(int shown, int total);
    // Everything back to letting every row through; one changed() when anything was set.
    void Clear();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The filter changed: the grid shows its rows again.
    void changed();
    // Esc in the bar: the filter was cleared and the grid takes the keys again.
    void escaped();

private:
    int language = 0;
    QLabel *lblFilter;
    QLabel *lblBand;
    QLabel *lblTone;
    std::vector<Tone> offered;
};

} // namespace velor
