#pragma once

/// Makes the media toolkit's components known to levels and templates.
void RegisterMediaTypes();
