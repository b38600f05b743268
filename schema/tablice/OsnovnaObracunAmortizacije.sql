-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE OsnovnaObracunAmortizacije (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Korisnik citext NOT NULL DEFAULT (SESSION_USER)::citext,
    RadnaOrganizacijaID uuid NOT NULL,
    ZaglavljeID uuid NOT NULL,
    AmortizacijskaSkupinaID uuid,
    InventurniBroj integer,
    Naziv citext,
    InventurnaOznaka citext,
    VeznaOznaka integer,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    NabavniIznos numeric(19,4),
    KnjigovodstvenaVrijednost numeric(19,4),
    Stopa numeric(9,4),
    KoeficijentAmortizacije numeric(12,10),
    IznosAmortizacije numeric(19,2),
    Godina integer,
    OdMjeseca integer,
    DoMjeseca integer,
    NajviseAmortizacije numeric(19,4)
);
ALTER TABLE OsnovnaObracunAmortizacije ADD CONSTRAINT osnovnaobracunamortizacije_pkey PRIMARY KEY (id);
ALTER TABLE OsnovnaObracunAmortizacije ADD CONSTRAINT osnovnaobracunamortizacije_zaglavljeid_fkey FOREIGN KEY (zaglavljeid) REFERENCES osnovnazaglavlja(id) ON DELETE CASCADE;
ALTER TABLE OsnovnaObracunAmortizacije ADD CONSTRAINT konacni_e58bcf68c6f8 CHECK ((NOT (ARRAY[nabavniiznos, knjigovodstvenavrijednost, stopa, koeficijentamortizacije, iznosamortizacije, najviseamortizacije] && '{NaN,Infinity,-Infinity}'::numeric[])));
ALTER TABLE OsnovnaObracunAmortizacije ADD CONSTRAINT osnovnaobracunamortizacije_stopa_nenegativna CHECK ((stopa >= (0)::numeric));
CREATE INDEX osnovnaobracunamortizacije_korisnik ON public.osnovnaobracunamortizacije USING btree (korisnik, radnaorganizacijaid, amortizacijskaskupinaid);
