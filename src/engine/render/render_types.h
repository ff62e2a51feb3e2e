#pragma once

/// Lets levels name this folder's components and place models.
void RegisterRenderTypes();
