#include "Code/Camera/CameraEffect.h"

#include "Code/Utilits/GameTrace.h"

engine::Routine CameraEffect::Shake() {
    ++shakes;
    GameTrace::Line("camera shake");
    co_return;
}
