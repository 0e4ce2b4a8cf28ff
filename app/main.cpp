/*
 * Creates the application before its form, then returns run's result.
 */
#include "Application.h"
#include "UnitPrincipal.h"

int main(int argc, char **argv)
{
    Application application(argc, argv);
    application.createForm<TFormPrincipal>();
    return application.run();
}
