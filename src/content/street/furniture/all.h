#pragma once

// The whole catalogue, for those who furnish a house.

#include "content/street/furniture/bedroom.h"
#include "content/street/furniture/clutter.h"
#include "content/street/furniture/decor.h"
#include "content/street/furniture/kitchen.h"
#include "content/street/furniture/lamps.h"
#include "content/street/furniture/marks.h"
#include "content/street/furniture/seating.h"
#include "content/street/furniture/storage.h"
#include "content/street/furniture/tables.h"
#include "content/street/furniture/television.h"
#include "content/street/furniture/utility.h"
