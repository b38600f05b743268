-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE PDVPredaniObrasci (
    Knjigovodstvo text NOT NULL,
    RadnaOrganizacijaID uuid NOT NULL,
    DatumOd date NOT NULL,
    DatumDo date NOT NULL,
    InsertTime timestamp without time zone NOT NULL DEFAULT LOCALTIMESTAMP,
    InsertUser text NOT NULL DEFAULT SESSION_USER
);
ALTER TABLE PDVPredaniObrasci ADD CONSTRAINT pdvpredaniobrasci_pkey PRIMARY KEY (knjigovodstvo, radnaorganizacijaid, datumod, datumdo);
ALTER TABLE PDVPredaniObrasci ADD CONSTRAINT pdvpredaniobrasci_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id) ON DELETE CASCADE;
ALTER TABLE PDVPredaniObrasci ADD CONSTRAINT pdvpredaniobrasci_check CHECK ((datumdo >= datumod));
ALTER TABLE PDVPredaniObrasci ADD CONSTRAINT pdvpredaniobrasci_knjigovodstvo_check CHECK ((knjigovodstvo = ANY (ARRAY['Financijsko'::text, 'Neprofitno'::text, 'Obrtnici'::text])));
CREATE INDEX pdvpredaniobrasci_razdoblje ON public.pdvpredaniobrasci USING btree (radnaorganizacijaid, datumod);
