#pragma once

#include "core/codeplug/band_plan.h"
#include "core/codeplug/channel_values.h"
#include "core/i18n/reason.h"
#include "gui/editors/channels/channel_rows.h"
#include "gui/widgets/program_state.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <vector>

class QComboBox;
class QLineEdit;

namespace velor {

class GridEditing;

// One field of the channel properties changed by the user: the text typed into a frequency, tone or
// name field, or the stored value (an int) of the item chosen in a list.
struct PropertyChange {
    int column = 0;
    QVariant value;
};

// A changed field that one channel did not take, and why.
struct RefusedProperty {
    int channel = 0;
    int column = 0;
    Reason why;
};

// Sets the changed fields in the channels of `rows` (those in use) with the grid's commit rule, as if
// typed or chosen in each row's cell: the receive frequency first (a simplex or repeater transmit
// frequency follows it), the transmit frequency before Encode, and Opt Signal before PTT ID (which stays
// Off while an optional signal is set). A value a channel refuses leaves that channel's field as it was;
// the refusals come back in row order.
std::vector<RefusedProperty> ApplyProperties(ChannelList &channels, const std::vector<int> &rows,
                                             const std::vector<PropertyChange> &changes,
                                             const BandLimits &bands, BandPlan plan);
// "Channel 3, TX Freq: “146.0” is outside ..." in `language`.
QString RefusedText(const RefusedProperty &refused, int language);
// The message that names the values not taken, after the others were set: the first ones in its text,
// all of them in its details when there are many.
MessageRequest RefusedMessage(const std::vector<RefusedProperty> &refused, int language);
// What a field shows while the selected channels hold different values.
QString MultipleValuesText(int language);

// Edit > Channel Properties...: one field for every column the channel grid shows and edits, filled with
// the value the selected channels share, or "(multiple values)" where they differ. Text fields take the
// keys the grid's cells take (`rules`); tones are typed or chosen from the list, as in the grid.
class ChannelPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    ChannelPropertiesDialog(const ChannelList &channels, const std::vector<int> &rows,
                            const GridEditing &rules, const QStringList &toneNames, int language,
                            QWidget *parent = nullptr);

    // The fields the user changed, in column order; a field left empty while it showed "(multiple
    // values)", and an emptied RX Freq, are no change.
    std::vector<PropertyChange> Changes() const;
    // The field of a column (a QLineEdit or a QComboBox), null for a column without one. Its object
    // name is "Property(<column>)".
    QWidget *Field(int column) const;

private:
    struct TextField {
        QLineEdit *box = nullptr;
        QComboBox *tones = nullptr; // the drop-down a tone field belongs to
        QString initial;            // empty while the channels differ
        bool multiple = false;
    };
    struct ListField {
        QComboBox *box = nullptr;
        int initial = 0; // the index shown at first
        int first = 0;   // the index of the first offered item (1 after "(multiple values)")
    };
    std::map<int, TextField> texts;
    std::map<int, ListField> lists;
};

} // namespace velor
