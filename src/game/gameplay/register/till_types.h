#pragma once

/// Lets levels name the components of the till.
void RegisterTillTypes();
