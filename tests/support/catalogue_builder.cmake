# Test catalogues built in code (definition, records, families, parameters) and packed into
# a container.
add_library(test_catalogue_builder ${CMAKE_CURRENT_LIST_DIR}/src/catalogue_builder.cpp)
target_include_directories(test_catalogue_builder PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(test_catalogue_builder PUBLIC platform_vb platform_files PRIVATE platform_ansi)
catalogue_warnings(test_catalogue_builder)
