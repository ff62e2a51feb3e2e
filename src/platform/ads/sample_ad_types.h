#pragma once

/// Lets the templates of the sample ads name their components.
void RegisterSampleAdTypes();
