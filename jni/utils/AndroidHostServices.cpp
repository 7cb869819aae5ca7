/*
 * Forwards each host service to the SystemFunctionManager singleton, which makes the Java call;
 * while that holds no Java object, the call ends in a logged failure.
 */
#include "jni/utils/AndroidHostServices.h"

#include "jni/utils/ST_SystemFunction_Android.h"

AndroidHostServices* AndroidHostServices::getInstance() {
    static AndroidHostServices* instance = new AndroidHostServices();
    return instance;
}

void AndroidHostServices::showMoreGame() {
    SystemFunctionManager::getInstance()->showMoreGame();
}

void AndroidHostServices::newsBlast() {
    SystemFunctionManager::getInstance()->newsBlast();
}

void AndroidHostServices::endAnalytics() {
    SystemFunctionManager::getInstance()->endAnalytics();
}
