#include "Code/Camera/FlashScript.h"

#include "Code/Utilits/GameTrace.h"

void FlashScript::GetFlash() {
    ++flashes;
    GameTrace::Line("flash");
}
