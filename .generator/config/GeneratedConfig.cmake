# The per-target configuration of the service layer and the framework constants, compiled
# into CoreFramework. The identifiers and the archive key are build settings: they are cache
# variables here (the key is read from a file), so another edition changes them without
# touching code, and the key never appears on a command line or in the build log.
set(DF_APPLICATION_ID "org.dunefront.game" CACHE STRING "Reverse-domain identifier of the application")
set(DF_STORE_APPLICATION_ID "org.dunefront.game.store" CACHE STRING "Store identifier of this edition")
set(DF_GAME_SERVICES_PREFIX "org.dunefront.game" CACHE STRING "Prefix of achievement and leaderboard identifiers")
set(DF_AD_GAME_ID "0000000" CACHE STRING "The ad network's game identifier (placeholder)")
set(DF_STORE_NUMERIC_ID "000000000" CACHE STRING "The store's numeric application identifier (placeholder)")
# The dialogs' pages; the defaults lie under a reserved domain that never resolves.
set(DF_PRIVACY_POLICY_URL "https://privacy.dunefront.invalid/policy" CACHE STRING "Privacy-policy page of the info dialog")
set(DF_LIKE_PAGE_URL "https://social.dunefront.invalid/dunefront" CACHE STRING "Page the like dialog opens")
set(DF_PRODUCT_UUID "8c0b1f7e2a4d4e6b9f3a5c7d1e2f3a4b" CACHE STRING "Product identifier, 32 lower-case hex digits")
set(DF_PROJECT_UUID "3e5a7c9b1d2f4a6c8e0b2d4f6a8c0e1d" CACHE STRING "Project identifier, 32 lower-case hex digits")
set(DF_RESOURCE_PACKAGE_KEY_FILE "${CMAKE_CURRENT_LIST_DIR}/resource-package.key"
    CACHE FILEPATH "File holding the Base64 key of the packed resource archive")

file(READ "${DF_RESOURCE_PACKAGE_KEY_FILE}" DF_RESOURCE_PACKAGE_KEY)
string(STRIP "${DF_RESOURCE_PACKAGE_KEY}" DF_RESOURCE_PACKAGE_KEY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${DF_RESOURCE_PACKAGE_KEY_FILE}")

set(DF_GENERATED_CONFIG_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated-config)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${DF_GENERATED_CONFIG_DIR}/BuildSettings.h @ONLY)

df_glob_sources(DF_GENERATED_CONFIG_SOURCES DIRS ${CMAKE_CURRENT_LIST_DIR})
target_sources(CoreFramework PRIVATE ${DF_GENERATED_CONFIG_SOURCES})
target_include_directories(CoreFramework PUBLIC ${CMAKE_CURRENT_LIST_DIR} PRIVATE ${DF_GENERATED_CONFIG_DIR})
target_link_libraries(CoreFramework PUBLIC platform)
