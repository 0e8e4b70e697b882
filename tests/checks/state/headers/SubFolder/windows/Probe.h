#pragma once
// A window's header beside the model's: the windows layer keeps what it likes, so this one is no finding.
inline int ProbeSelectedPage = 0;
