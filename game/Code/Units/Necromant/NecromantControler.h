#pragma once
#include "Code/Abstractions/AbstractBoss.h"

// The arena's boss. So far only what others refer to; its states come with it.
class NecromantControler : public AbstractBoss {};
