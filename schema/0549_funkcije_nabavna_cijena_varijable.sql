-- The costing function's variables (cijena, stanje) share their names with columns that the
-- sales tables now have; inside the function the variable is meant.
ALTER FUNCTION FunkcijeObradiNabavnuCijenu(uuid, uuid, uuid, numeric) SET plpgsql.variable_conflict = 'use_variable';
