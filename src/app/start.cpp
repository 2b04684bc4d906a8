/*
 * Builds the starting windows and shows the main window maximised at the command line's zoom.
 */
#include "app/start.h"

namespace zelmor {

std::unique_ptr<Windows> StartWindows(const CommandLine& line)
{
    auto windows = std::make_unique<Windows>(Windows::Icon::AfterFirstPaint);
    MainWindow* main = windows->mainWindow.get();
    main->SetZoom(line.Zoom);
    main->showMaximized();
    // Queued, so the load runs once the event loop starts.
    if (!line.File.isEmpty())
        QMetaObject::invokeMethod(
            main, [main, file = line.File] { main->LoadStartFile(file); }, Qt::QueuedConnection);
    return windows;
}

} // namespace zelmor
