#pragma once

/// Lets levels and templates name the components of the ice cream and its flavours.
void RegisterIcecreamTypes();
