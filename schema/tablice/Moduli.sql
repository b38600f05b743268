-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE Moduli (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext NOT NULL,
    RedniBroj integer,
    KratkiNaziv citext
);
ALTER TABLE Moduli ADD CONSTRAINT moduli_pkey PRIMARY KEY (id);
ALTER TABLE Moduli ADD CONSTRAINT moduli_naziv_key UNIQUE (naziv);
CREATE TRIGGER trgmodulinaziv BEFORE UPDATE OF id, naziv ON public.moduli FOR EACH ROW EXECUTE FUNCTION trgmodulinaziv();
