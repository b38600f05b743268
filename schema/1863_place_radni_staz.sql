-- The years of service as the line calculation counts them for seniority pay.
\i place/placagodineradnogstaza.sql
