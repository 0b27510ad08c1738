#include "infoscreens.h"

#include "screens.h"

namespace info {

void registerScreens(Screens&)
{
}

} // namespace info
