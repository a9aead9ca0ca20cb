#include "shell/window_registry.h"

#include "radiolink/port_window.h"
#include "shell/about_window.h"
#include "shell/model_info_window.h"

#include <QDialog>

namespace velor {

std::unique_ptr<QDialog> CreateModalWindow(const QString &key, ProgramState &state, QWidget *parent)
{
    if (key == QLatin1String("miAbout"))
        return std::make_unique<frmAbout>(state, parent);
    if (key == QLatin1String("miComPort"))
        return std::make_unique<frmComPort>(state, parent);
    return nullptr;
}

} // namespace velor
