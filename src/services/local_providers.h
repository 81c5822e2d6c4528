#pragma once

class Runtime;

/// Puts our own provider behind each outside service that nobody has provided yet: analytics, crash reports and ads.
void UseLocalProviders(Runtime& runtime);
