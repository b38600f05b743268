-- One slice of a receipt line that an issue line's costing consumed (FunkcijeObradiNabavnuCijenu):
-- the owner's routine, since no program user writes FakturiranjeNabavnaCijena. It records only a
-- slice of an input kind's line that the calling transaction has just written (the costing lowers
-- its open quantity first, in the user's own rights and holds), of that line's goods and at that
-- line's purchase price (0,0001 for none), never a slice of another's line or at another price.
CREATE OR REPLACE FUNCTION ZapisiNabavniUdio(p_izlaz uuid, p_ulaz uuid, p_cijena numeric, p_kolicina numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    r record;
BEGIN
    SELECT s.RobaID, s.UlaznaNabavnaCijena::numeric AS cijena, RedakOveTransakcije(s.xmin) AS svoj INTO r
      FROM public.FakturiranjeStavke s
      JOIN public.FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID
      JOIN public.FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID
     WHERE s.ID = p_ulaz AND d.Ulazni = 1;
    IF NOT FOUND OR NOT r.svoj OR p_izlaz IS NULL OR p_kolicina IS NULL
       OR p_cijena IS DISTINCT FROM (CASE WHEN coalesce(r.cijena, 0) = 0 THEN 0.0001 ELSE r.cijena END) THEN
        RAISE EXCEPTION 'Zapis nabavne cijene nastaje samo obradom nabavne cijene izlazne stavke.'
            USING ERRCODE = '42501';
    END IF;
    INSERT INTO public.FakturiranjeNabavnaCijena (RobaID, FakturiranjeIzlazID, FakturiranjeUlazID, NabavnaCijena,
                                                  Kolicina)
    VALUES (r.RobaID, p_izlaz, p_ulaz, p_cijena, p_kolicina);
END
$$;
REVOKE ALL ON FUNCTION ZapisiNabavniUdio(uuid, uuid, numeric, numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION ZapisiNabavniUdio(uuid, uuid, numeric, numeric) TO welmo_program;
