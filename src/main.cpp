/*
 * Sets up the window and the services, runs the app on them until its loop returns, and turns an
 * exception into a printed message and a failing exit code.
 */
#include "app/MyApp.h"
#include "app/config.h"
#include "base/Console.h"
#include "base/GameStateFile.h"
#include "engine/platform/Error.h"
#include "engine/platform/MixerAudio.h"
#include "engine/platform/Window.h"

#include <cstdlib>

int main() {
    using namespace tolvane;
    try {
        Window window{config::kWindowTitle};
        Files files;
        MixerAudio audio{files};
        GameStateFile saveFile{Files::writableFolder(config::kFolderName).append(GameDataStorage::kFileName)};
        PhoneBridge phone;

        // Made after the services it is given, and so destroyed before them.
        MyApp app{{files, audio, saveFile, phone, systemSeconds}, designTables()};
        app.run();
        app.loop(window);
        return EXIT_SUCCESS;
    } catch (const NoDisplay& reason) {
        // Told in one plain line, without the error banner.
        console::print(std::string{"Tolvane needs a display, and found none: "} + reason.what());
    } catch (const std::exception& error) {
        printErrorBanner(error);
    }
    return EXIT_FAILURE;
}
