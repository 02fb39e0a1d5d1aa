// A launcher that remembers every address instead of starting a browser.
#pragma once

#include <QStringList>

#include "companions/web_launcher.h"

namespace tessarin {

class RecordingLauncher final : public WebLauncher {
  public:
    void ShellOpen(const QString& address) override { opened.append(address); }

    QStringList opened;
};

}  // namespace tessarin
