#pragma once
// The base of the customer scene objects.
#include "engine/core/Component.h"

enum class CustomerType { Customer_EatIn = 0, TakeOutCustomer = 1 };

class CustomerBase : public engine::Component {};
