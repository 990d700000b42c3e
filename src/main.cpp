#include "Application.h"

int main() { return brimvale::Application({}).run(); }
