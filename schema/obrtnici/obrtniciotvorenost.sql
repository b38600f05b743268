-- What the open-item reports of the craftsmen's books read per item: the closed amounts within
-- the period and the open debit and credit that follow from them.
CREATE OR REPLACE FUNCTION ObrtniciOtvorenost(stavka uuid, d numeric, c numeric, od timestamp, do_ timestamp)
RETURNS TABLE (Iznos1 numeric, Iznos2 numeric, OtvorenDugovni numeric, OtvorenPotrazni numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT z.Iznos1, z.Iznos2, o.Dugovni, o.Potrazni
      FROM ObrtniciZatvoreniIznosi(stavka, od, do_) z
     CROSS JOIN LATERAL ObrtniciOtvoreniIznosi(d, c, z.Iznos1, z.Iznos2) o
$$;
