#pragma once
#include "Code/Abstractions/AbstractUnit.h"

// The succub's controller. So far only what others read of it (its speed, for the drone's
// aim); its states come with the enemies of the run.
class SuccubControler : public AbstractUnit {};
