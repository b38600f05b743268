-- The lines of a receipt as FiskalniRacunStavke (0980) reads them are asked for by one header key
-- at a time, through the lines' key index and the keys of the joined code lists: one plan for
-- every key, planned once per session instead of on every call.
ALTER FUNCTION FiskalniRacunStavke(boolean, uuid) SET plan_cache_mode = force_generic_plan;
