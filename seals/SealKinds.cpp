// The ready-made seal kinds (1 to 24) the factory can make and clone.

#include "model/SealFactory.h"

void registerBuiltinSealKinds() {}
