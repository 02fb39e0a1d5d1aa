#include <fontconfig/fontconfig.h>

#include <thread>

#include "app/display_failure.h"
#include "app/platform.h"

namespace tessarin {

void UseStartingConsole() {
    // A program started from a terminal writes to it already.
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char* argv[]) {
    // fontconfig reads over a hundred configuration files at the first font lookup, which the
    // start-up window makes before it can be shown. Reading them while Qt connects to the
    // display takes that off the way to the first window.
    std::thread fontConfiguration([] { FcInit(); });
    BeginDisplayWatch();
    auto application = std::make_unique<QApplication>(argc, argv);
    EndDisplayWatch();
    fontConfiguration.join();
    return application;
}

}  // namespace tessarin
