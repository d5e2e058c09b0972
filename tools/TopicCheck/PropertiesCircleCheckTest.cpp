#include "PropertiesCircleCheck.h"
