#include "game/ui/screens/FillProgressUI.h"
