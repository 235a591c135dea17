#pragma once
#include "Code/Abstractions/AbstractUnit.h"

// The minotaur's controller. So far only what others read of it (its speed, for the drone's
// aim); its states come with the enemies of the run.
class MinotaurControler : public AbstractUnit {};
