#pragma once

/// Lets levels name the customer's components.
void RegisterCustomerTypes();
