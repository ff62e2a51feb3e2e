/*
 * Offers registration of the web view's component without including its class.
 */
#pragma once

void RegisterWebViewTypes();
