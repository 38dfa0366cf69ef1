// The parts of FreeType that a TrueType font drawn as a distance field needs.
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_sdf_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_bitmap_sdf_renderer_class)
