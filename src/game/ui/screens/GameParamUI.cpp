#include "game/ui/screens/GameParamUI.h"
