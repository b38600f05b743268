-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE POSBlagajnaZaduzenjaVeze (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    NaTemeljuID uuid NOT NULL,
    RacunID uuid NOT NULL
);
ALTER TABLE POSBlagajnaZaduzenjaVeze ADD CONSTRAINT posblagajnazaduzenjaveze_pkey PRIMARY KEY (id);
ALTER TABLE POSBlagajnaZaduzenjaVeze ADD CONSTRAINT posblagajnazaduzenjaveze_natemeljuid_fkey FOREIGN KEY (natemeljuid) REFERENCES posblagajnazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE POSBlagajnaZaduzenjaVeze ADD CONSTRAINT posblagajnazaduzenjaveze_racunid_fkey FOREIGN KEY (racunid) REFERENCES fakturiranjezaglavlja(id) ON DELETE CASCADE;
CREATE INDEX posblagajnazaduzenjaveze_natemeljuid ON public.posblagajnazaduzenjaveze USING btree (natemeljuid);
CREATE INDEX posblagajnazaduzenjaveze_racunid ON public.posblagajnazaduzenjaveze USING btree (racunid);
