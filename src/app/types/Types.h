#pragma once

namespace underbunk {

/// Makes every component and record type known to the living Engine, so that content can name it.
void AddAllTypes();

void AddEngineTypes();
void AddCoreTypes();
void AddServiceTypes();
void AddPlayerTypes();
void AddWorldTypes();
void AddObjectiveTypes();
void AddUiTypes();

} // namespace underbunk
