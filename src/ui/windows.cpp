#include "windows.h"

namespace zelmor {

Windows::Windows()
    : tarvin1(std::make_unique<Ttarvin1>()), Foprog(std::make_unique<TFoprog>()),
      Frasa(std::make_unique<TFrasa>()), FInfo(std::make_unique<TFInfo>())
{
    tarvin1->Attach(*Foprog, *Frasa, *FInfo);
}

} // namespace zelmor
