#include "app/start.h"

namespace zelmor {

std::unique_ptr<Windows> StartWindows(const CommandLine& line)
{
    auto windows = std::make_unique<Windows>(Windows::Icon::AfterFirstPaint);
    MainWindow* main = windows->mainWindow.get();
    main->SetZoom(line.zoom);
    main->showMaximized();
    if (!line.file.isEmpty())
        QMetaObject::invokeMethod(
            main, [main, file = line.file] { main->LoadStartFile(file); }, Qt::QueuedConnection);
    return windows;
}

} // namespace zelmor
