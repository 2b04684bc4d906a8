#include "windows.h"

#include "program_icon.h"

namespace zelmor {

Windows::Windows()
    : tarvin1(std::make_unique<Ttarvin1>()), Foprog(std::make_unique<TFoprog>()),
      Frasa(std::make_unique<TFrasa>()), FInfo(std::make_unique<TFInfo>())
{
    tarvin1->Attach(*Foprog, *Frasa, *FInfo);
    const QIcon icon = ProgramIcon();
    for (QWidget* window : {static_cast<QWidget*>(tarvin1.get()), static_cast<QWidget*>(Foprog.get()),
                            static_cast<QWidget*>(Frasa.get()), static_cast<QWidget*>(FInfo.get())})
        window->setWindowIcon(icon);
}

} // namespace zelmor
